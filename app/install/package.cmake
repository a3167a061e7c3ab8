# The Debian package: "cpack -G DEB" in a build folder makes sumstack_<version>_amd64.deb
# of everything the build installs, under /usr, stripped. Its dependencies are the
# libraries the program and the launcher link (found by dpkg-shlibdeps) and what the game
# loads by name at run time: the sound libraries it opens at their first call (each at
# the version its symbols file gives for the functions the program calls), the SoundFont
# of its music and the Qt platform plugins for X11 and Wayland desktops. The fonts of its windows are compiled into the program; their
# licence is installed beside the package's copyright.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sumstack)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Sumstack developers")
set(CPACK_PACKAGE_CONTACT "Sumstack maintainers <maintainers@sumstack.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An educational program; a package of section "games" would have to put it in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.12), libfluidsynth3 (>= 2.0.5), libcanberra0 (>= 0.2), libasound2 (>= 1.0.16), timgm6mb-soundfont, qt6-qpa-plugins, qt6-wayland")
# The music's first way to the sound server (ALSA's plugin for it, which the music's writer
# fills); without it the music takes FluidSynth's own PulseAudio driver or ALSA's default
# device.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic game with falling numbers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Numbered cubes fall down a well of nine columns; three cubes
standing above each other must make a correct sum, difference, product or
quotient. Each level is faster and has larger numbers, and each operation keeps
a table of high scores. Made for children and classrooms, in English, Spanish,
Dutch and Frisian.
.
Every player keeps their settings and scores in a folder of their own
(~/.local/share/sumstack); removing the package leaves those folders alone.")

# What Debian asks of every package's documentation folder.
set(SUMSTACK_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog.gz)
find_program(SUMSTACK_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${SUMSTACK_CHANGELOG}
    COMMAND ${SUMSTACK_GZIP} -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${SUMSTACK_CHANGELOG}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    COMMENT "Compressing the package's change log")
add_custom_target(sumstack_package_changelog ALL DEPENDS ${SUMSTACK_CHANGELOG})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${SUMSTACK_CHANGELOG}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sumstack)
install(FILES ${SUMSTACK_DEJAVU_LICENCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sumstack
    RENAME copyright.dejavu-fonts)

include(CPack)
