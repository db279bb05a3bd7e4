# Copies the reference data into the program folder: the data files only,
# not the notes in the repository on where their numbers come from.
# Called with -DSOURCE=<data folder> -DTARGET=<program folder>.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name ${files})
    if(name MATCHES "\\.README\\.md$" OR name MATCHES "(^|/)\\.keep$")
        continue()
    endif()
    # a sample job is the user's once it is there: laid out only when missing
    if(name MATCHES "^Jobs/" AND EXISTS ${TARGET}/${name})
        continue()
    endif()
    get_filename_component(dir ${TARGET}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SOURCE}/${name} ${TARGET}/${name} ONLY_IF_DIFFERENT)
endforeach()
