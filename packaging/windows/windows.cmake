# The Windows build's packaging: the icon, version and manifest compiled into
# cet-calculator.exe, and CPack's portable .zip and per-user NSIS installer.
# Included by packaging/CMakeLists.txt before CPack.

set(CET_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/assets/cet-calculator.ico)
set(CET_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/cet-calculator.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cet-calculator.manifest.in ${CET_WINDOWS_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cet-calculator.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/cet-calculator.rc @ONLY)
target_sources(cet-calculator PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/cet-calculator.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/cet-calculator.rc APPEND PROPERTY
             OBJECT_DEPENDS ${CET_WINDOWS_ICON} ${CET_WINDOWS_MANIFEST})

# The Start-menu shortcuts are those of the desktop entry: the calculator
# itself and one for each of its actions, with their Chinese names and their
# arguments.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/cet-calculator.desktop.in entry_lines
     ENCODING UTF-8)
set(group "")
set(shortcut_names "")
foreach(line IN LISTS entry_lines)
  if(line MATCHES "^\\[(.*)\\]$")
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" group)
  elseif(line MATCHES "^Name\\[zh_CN\\]=(.*)$")
    set("name_${group}" "${CMAKE_MATCH_1}")
    list(APPEND shortcut_names "${group}")
  elseif(line MATCHES "^Exec=cet-calculator ?(.*)$")
    set("arguments_${group}" "${CMAKE_MATCH_1}")
  endif()
endforeach()
set(menu_folder "${name_Desktop_Entry}")
set(create_shortcuts "")
set(delete_shortcuts "")
foreach(group IN LISTS shortcut_names)
  set(link "$SMPROGRAMS\\${menu_folder}\\${name_${group}}.lnk")
  string(APPEND create_shortcuts
         "  CreateShortCut \"${link}\" \"$INSTDIR\\cet-calculator.exe\" "
         "\"${arguments_${group}}\" \"$INSTDIR\\cet-calculator.exe\" 0\n")
  string(APPEND delete_shortcuts "  Delete \"${link}\"\n")
endforeach()
set(CPACK_CET_CREATE_SHORTCUTS "${create_shortcuts}")
set(CPACK_CET_DELETE_SHORTCUTS "${delete_shortcuts}")
set(CPACK_CET_START_MENU_FOLDER "${menu_folder}")
set(CPACK_CET_EXECUTABLE "cet-calculator.exe")
set(CPACK_CET_START_ARGUMENTS "${arguments_Desktop_Entry}")

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_SYSTEM_NAME "win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "cet-calculator")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "cet-calculator")
set(CPACK_NSIS_PACKAGE_NAME "${menu_folder}")
set(CPACK_NSIS_DISPLAY_NAME "${menu_folder} (CET Score Calculator)")
set(CPACK_NSIS_MUI_ICON ${CET_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${CET_WINDOWS_ICON})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The generated script holds the Chinese shortcut names in UTF-8.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
# The installer template above, found before CPack's own.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake)
# The shortcut lines hold backslashes and quotes: CPack passes them on as
# they are.
set(CPACK_VERBATIM_VARIABLES TRUE)
