# Helpers for the layer libraries.

# A layer library whose folders add their sources with target_sources().
# Folders without a CMakeLists.txt yet are skipped.
function(lumora_add_folders target)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# A library none of whose folders holds sources yet still has to exist for
# the layers above it to link; it gets one empty translation unit.
function(lumora_finish_layer target)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/EmptyLayer.cpp)
    endif()
    # Moc must look again when a folder adds a source: its dependency file
    # names only the list files read in the target's own folder, not those
    # of the sub-folders. A list of the target's sources, rewritten only when
    # it changes and read here, is one of those files.
    get_target_property(sources ${target} SOURCES)
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
    string(REPLACE ";" "\n# " lines "${sources}")
    file(CONFIGURE OUTPUT ${listing} CONTENT "# Sources of ${target}, for the moc's dependencies.\n# ${lines}\n")
    include(${listing})
endfunction()

# A GoogleTest executable from every *Test.cpp of the calling folder,
# linked to the given libraries; nothing when the folder has no tests yet.
# The widget tests run offscreen; a folder that sets LUMORA_TEST_SCREEN
# (an offscreen screen description) runs them on that screen.
function(lumora_add_tests name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} testsupport GTest::gtest_main GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(platform offscreen)
    if(LUMORA_TEST_SCREEN)
        set(platform "offscreen:configfile=${LUMORA_TEST_SCREEN}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}")
endfunction()
