# What a player who updates and rebuilds meets: the data file in the run folder holds
# their scores, a pull has changed the data-file code (so the tool that writes the
# default file is new), and they build again, or install again. Their file must stay as
# it is; only where there is none does the default one appear. The run folder's own file
# is put back as it was at the end.
#
#   cmake -DBUILD_DIR=... -DRUN_FILE=... -DDEFAULT_FILE=... -DMAKER=... -DSCRATCH=...
#         -P build_keeps_datafile.cmake

set(players "a player's own data file, with their scores\n")
set(faults "")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

function(build_data_file)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}"
        --target sumstack_default_datafile
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        set(faults "${faults}\nthe build failed: ${output}" PARENT_SCOPE)
    endif()
endfunction()

function(install_into prefix)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        set(faults "${faults}\nthe install failed: ${output}" PARENT_SCOPE)
    endif()
endfunction()

# Appends to faults when the file at path does not hold what it should.
function(expect_players path when)
    if(NOT EXISTS "${path}")
        set(faults "${faults}\n${when}: ${path} is gone" PARENT_SCOPE)
        return()
    endif()
    file(READ "${path}" now)
    if(NOT now STREQUAL players)
        set(faults "${faults}\n${when}: the player's file was overwritten" PARENT_SCOPE)
    endif()
endfunction()

function(expect_default path when)
    if(NOT EXISTS "${path}")
        set(faults "${faults}\n${when}: no data file was written" PARENT_SCOPE)
        return()
    endif()
    file(SHA256 "${path}" got)
    file(SHA256 "${DEFAULT_FILE}" wanted)
    if(NOT got STREQUAL wanted)
        set(faults "${faults}\n${when}: the new data file is not the default one" PARENT_SCOPE)
    endif()
endfunction()

set(had_file OFF)
if(EXISTS "${RUN_FILE}")
    set(had_file ON)
    file(COPY_FILE "${RUN_FILE}" "${SCRATCH}/kept.dat")
endif()

# A rebuild after the data-file code changed.
file(WRITE "${RUN_FILE}" "${players}")
file(TOUCH "${MAKER}")
build_data_file()
expect_players("${RUN_FILE}" "rebuild after an update")

# A first build: no data file yet.
file(REMOVE "${RUN_FILE}")
build_data_file()
expect_default("${RUN_FILE}" "first build")

# Installing where a player's folder is (the prefix ~/.local holds ~/.local/share/sumstack),
# and into a fresh place: the default goes to the install's own folder, never over the
# player's file, whatever its age.
file(MAKE_DIRECTORY "${SCRATCH}/prefix/share/sumstack")
file(WRITE "${SCRATCH}/prefix/share/sumstack/sumstack.dat" "${players}")
execute_process(COMMAND touch -d "2020-01-01 12:00" "${SCRATCH}/prefix/share/sumstack/sumstack.dat")
install_into("${SCRATCH}/prefix")
expect_players("${SCRATCH}/prefix/share/sumstack/sumstack.dat" "install over a player's file")
expect_default("${SCRATCH}/prefix/share/sumstack/defaults/sumstack.dat" "install over a player's file")
install_into("${SCRATCH}/fresh")
expect_default("${SCRATCH}/fresh/share/sumstack/defaults/sumstack.dat" "first install")
if(EXISTS "${SCRATCH}/fresh/share/sumstack/sumstack.dat")
    set(faults "${faults}\nfirst install: a data file outside the install's own folder")
endif()

if(had_file)
    file(COPY_FILE "${SCRATCH}/kept.dat" "${RUN_FILE}")
else()
    file(REMOVE "${RUN_FILE}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")

if(faults)
    message(FATAL_ERROR "${faults}")
endif()
message(STATUS "the player's data file survived the rebuild and the install")
