# Copies the reference data into the program folder: the data files only,
# not the notes in the repository on where their numbers come from.
# Called with -DSOURCE=<data folder> -DTARGET=<program folder>.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
# the sample jobs the program folder has already (their headers), taken
# before anything is copied
set(jobs_there)
file(GLOB headers RELATIVE ${TARGET}/Jobs ${TARGET}/Jobs/*.TCT)
foreach(header ${headers})
    get_filename_component(job ${header} NAME_WLE)
    list(APPEND jobs_there ${job})
endforeach()
foreach(name ${files})
    if(name MATCHES "\\.README\\.md$" OR name MATCHES "(^|/)\\.keep$")
        continue()
    endif()
    # a sample job is the user's once it is there: laid out only when its
    # header is missing, and then with all its files, so that no file of a
    # newer sample goes in beside a job the user has changed
    if(name MATCHES "^Jobs/")
        get_filename_component(job ${name} NAME_WLE)
        list(FIND jobs_there "${job}" there)
        if(NOT there EQUAL -1)
            continue()
        endif()
    endif()
    get_filename_component(dir ${TARGET}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SOURCE}/${name} ${TARGET}/${name} ONLY_IF_DIFFERENT)
endforeach()

# A program folder is checked for updates the day it is made: its first
# start finds that check recorded and does not look for an update program
# at once. A check the folder has recorded since is kept.
set(update_ini ${TARGET}/LumoraUpdate.INI)
if(NOT EXISTS ${update_ini})
    string(TIMESTAMP made "%d/%m/%Y")
    file(WRITE ${update_ini} "[Last Check]\r\nDate=${made}\r\n")
endif()
