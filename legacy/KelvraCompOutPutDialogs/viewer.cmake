# The 3-D member viewer: the OpenGL view (compatibility profile with GLU),
# its objects, section profiles, the member model and the viewer frames.
find_package(Qt6 REQUIRED COMPONENTS OpenGL OpenGLWidgets)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
if(NOT OPENGL_GLU_FOUND)
    message(FATAL_ERROR "GLU is needed by the 3-D member viewer (Debian: libglu1-mesa-dev)")
endif()
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ComplexMemberProfile.cpp ${CMAKE_CURRENT_LIST_DIR}/ComplexMemberProfile.h
    ${CMAKE_CURRENT_LIST_DIR}/CoordinateSystem.cpp ${CMAKE_CURRENT_LIST_DIR}/CoordinateSystem.h
    ${CMAKE_CURRENT_LIST_DIR}/FrameOpenGLToolBar.cpp ${CMAKE_CURRENT_LIST_DIR}/FrameOpenGLToolBar.h
    ${CMAKE_CURRENT_LIST_DIR}/FrameOrientationOpenGLControl.cpp ${CMAKE_CURRENT_LIST_DIR}/FrameOrientationOpenGLControl.h
    ${CMAKE_CURRENT_LIST_DIR}/KELVRAOpenGLControl.cpp ${CMAKE_CURRENT_LIST_DIR}/KELVRAOpenGLControl.h
    ${CMAKE_CURRENT_LIST_DIR}/KelvraComp3DModel.cpp ${CMAKE_CURRENT_LIST_DIR}/KelvraComp3DModel.h
    ${CMAKE_CURRENT_LIST_DIR}/SimpleMemberProfile.cpp ${CMAKE_CURRENT_LIST_DIR}/SimpleMemberProfile.h
    ${CMAKE_CURRENT_LIST_DIR}/SteelMemberProfile.cpp ${CMAKE_CURRENT_LIST_DIR}/SteelMemberProfile.h
    ${CMAKE_CURRENT_LIST_DIR}/TimberMemberProfile.cpp ${CMAKE_CURRENT_LIST_DIR}/TimberMemberProfile.h
    ${CMAKE_CURRENT_LIST_DIR}/ViewerCursors.cpp ${CMAKE_CURRENT_LIST_DIR}/ViewerCursors.h
    ${CMAKE_CURRENT_LIST_DIR}/ViewerTessellator.cpp ${CMAKE_CURRENT_LIST_DIR}/ViewerTessellator.h
    ${CMAKE_CURRENT_LIST_DIR}/ZMSelectableObject.cpp ${CMAKE_CURRENT_LIST_DIR}/ZMSelectableObject.h)
target_link_libraries(KelvraCompOutPutDialogs_cpp PUBLIC Qt6::OpenGL Qt6::OpenGLWidgets OpenGL::GL OpenGL::GLU)
