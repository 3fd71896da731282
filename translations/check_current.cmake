# Whether a catalogue has every text of its sources, each translated: lupdate
# runs on a copy, which must come out the same, with nothing unfinished.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
file(COPY ${TS} DESTINATION ${WORK})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${ROOT} ${SOURCES} -ts ${WORK}/${name}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
file(READ ${TS} kept)
file(READ ${WORK}/${name} current)
if(NOT kept STREQUAL current)
  message(FATAL_ERROR "${TS} is not current: run cmake --build <build> --target "
                      "update_translations, translate the new texts and commit the file "
                      "(compare ${WORK}/${name})")
endif()
if(kept MATCHES "type=\"unfinished\"")
  message(FATAL_ERROR "${TS} has texts with no translation yet")
endif()
