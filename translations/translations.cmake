# The program's texts are written in English in the code and translated in
# the .ts files here, which Qt's lrelease compiles into the program.
# `cmake --build build --target update_translations` gathers new texts into
# them; the test translations_current/<catalogue> fails while a text in the
# code is missing from its catalogue or has no translation there.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(CET_LUPDATE_OPTIONS -no-obsolete -locations none)

# cet_add_translations(<target> <catalogue> <sources>...): the catalogue
# translations/<catalogue>_zh.ts for the texts in those sources, compiled into
# the target under :/i18n.
function(cet_add_translations target catalogue)
  set(ts ${PROJECT_SOURCE_DIR}/translations/${catalogue}_zh.ts)
  qt_add_translations(${target}
    TS_FILES ${ts}
    SOURCES ${ARGN}
    LUPDATE_OPTIONS ${CET_LUPDATE_OPTIONS}
    RESOURCE_PREFIX /i18n)
  if(BUILD_TESTING)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    add_test(NAME translations_current/${catalogue}
             COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                     "-DOPTIONS=${CET_LUPDATE_OPTIONS}" -DTS=${ts} "-DSOURCES=${ARGN}"
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${catalogue}_current -DROOT=${PROJECT_SOURCE_DIR}
                     -P ${PROJECT_SOURCE_DIR}/translations/check_current.cmake)
  endif()
endfunction()
