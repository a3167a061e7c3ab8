# Copies the file FROM to TO unless something is at TO already: a data file that exists
# is a player's own and is never replaced. With ANNOUNCE, says which of the two it did.
#
#   cmake -DFROM=default.dat -DTO=run/sumstack.dat [-DANNOUNCE=ON] -P copy_if_absent.cmake
if(EXISTS "${TO}" OR IS_SYMLINK "${TO}")
    if(ANNOUNCE)
        message(STATUS "Keeping the existing data file: ${TO}")
    endif()
else()
    if(ANNOUNCE)
        message(STATUS "Installing the default data file: ${TO}")
    endif()
    get_filename_component(folder "${TO}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FROM}" "${TO}")
endif()
