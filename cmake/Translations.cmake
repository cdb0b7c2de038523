# The translations: po/<language>.po compiled by msgfmt into <build>/locale/<language>/
# LC_MESSAGES/wreckride.mo (found beside the build tree's resources/), installed into the
# standard locale folder. ctest checks every catalogue with msgfmt --check and that
# po/wreckride.pot still holds every text of the code and content (scripts/update-pot).
find_program(MSGFMT msgfmt REQUIRED)

set(WR_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
file(GLOB WR_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(WR_MO_FILES)
foreach(po ${WR_PO_FILES})
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${WR_LOCALE_DIR}/${lang}/LC_MESSAGES/wreckride.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WR_LOCALE_DIR}/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po} VERBATIM)
  list(APPEND WR_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
  add_test(NAME Translations.CatalogueChecks.${lang}
           COMMAND ${MSGFMT} --check -o /dev/null ${po})
endforeach()

# A marking catalogue for the tests: every text of the template, wrapped in ⟦ ⟧, so a test sees
# which drawn texts came through the translation function.
set(WR_TEST_LOCALE_DIR ${CMAKE_BINARY_DIR}/test-locale)
set(WR_MARKED_MO ${WR_TEST_LOCALE_DIR}/marked.mo)
set(WR_POT ${CMAKE_SOURCE_DIR}/po/wreckride.pot)
add_custom_command(OUTPUT ${WR_MARKED_MO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WR_TEST_LOCALE_DIR}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/i18n/mark_catalogue.py ${WR_POT}
          ${WR_TEST_LOCALE_DIR}/marked.po
  COMMAND ${MSGFMT} --check -o ${WR_MARKED_MO} ${WR_TEST_LOCALE_DIR}/marked.po
  DEPENDS ${WR_POT} ${CMAKE_SOURCE_DIR}/tools/i18n/mark_catalogue.py VERBATIM)
add_custom_target(wr_catalogues ALL DEPENDS ${WR_MO_FILES} ${WR_MARKED_MO})

add_test(NAME Translations.TemplateHoldsEveryText
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/update-pot --check)
