# Installation and the Debian package. `cmake --install build --prefix P`
# lays the kit out under P as Linux software is laid out:
#   bin/                    tiva, tiva_m, tiva_usr, tiva_command (the command
#                           interpreter, found beside the programs),
#                           tiva-classroom, and the tools tiva-bank-builder
#                           and tiva-quiz-writer (links into libexec)
#   libexec/classroom-kit/  the sample programs, and the tools under their
#                           build names
#   share/classroom-kit/    the kit's data: bank/, classroom/ (the sources of
#                           a classroom's files), samples/NAME/ (demo inputs)
#   share/locale/LANG/LC_MESSAGES/classroom-kit.mo  the message catalogues
#   share/applications/, share/icons/, share/man/man1/ (and man/ru/man1/),
#   share/doc/classroom-kit/
# The build lays share/classroom-kit out in the build folder as well, beside
# build/bin, so that a program finds the kit's data from its own place in
# the build as in an installation. `cmake --build build --target package`
# makes the Debian package (scripts/package.sh also checks it).
include(GNUInstallDirs)

set(KIT_PACKAGE classroom-kit)
set(KIT_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${KIT_PACKAGE})
set(KIT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${KIT_PACKAGE})
set(KIT_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
# A stripped installation (the package's) is stripped as Debian strips.
set(CMAKE_STRIP ${CMAKE_SOURCE_DIR}/cmake/strip_as_debian.sh CACHE FILEPATH
  "strips as Debian strips" FORCE)

# The kit's data, laid out in the build as it is installed.
set(KIT_SHARE_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/${KIT_PACKAGE})
add_custom_target(kit_data ALL
  COMMAND ${CMAKE_COMMAND} -DSHARE=${KIT_SHARE_DIR} -DBANK=${KIT_BANK_DIR}
          -DSOURCE=${CMAKE_SOURCE_DIR} -DMADE=${CMAKE_BINARY_DIR}/samples-data
          "-DSAMPLES=${KIT_SAMPLES}" -P ${CMAKE_SOURCE_DIR}/cmake/stage_data.cmake
  DEPENDS demo_bank quiz_demo_test
  COMMENT "Laying out the kit's data in ${KIT_SHARE_DIR}" VERBATIM)
add_dependencies(kit_data demo_bank quiz_demo_test)

install(TARGETS tiva tiva_m tiva_usr tiva_command tiva-classroom
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${KIT_SAMPLES} bank_builder quiz_writer RUNTIME DESTINATION ${KIT_LIBEXEC_DIR})
install(DIRECTORY ${KIT_SHARE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${KIT_PACKAGE})
# The message catalogues, as the build lays them out (po/).
install(DIRECTORY ${KIT_LOCALE_DIR}/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR})

# The tools on PATH under names that say whose they are.
file(RELATIVE_PATH libexec_from_bin /${CMAKE_INSTALL_BINDIR} /${KIT_LIBEXEC_DIR})
set(kit_links_dir ${CMAKE_BINARY_DIR}/packaging/links)
file(MAKE_DIRECTORY ${kit_links_dir})
foreach(tool bank_builder:tiva-bank-builder quiz_writer:tiva-quiz-writer)
  string(REPLACE ":" ";" tool ${tool})
  list(GET tool 0 target)
  list(GET tool 1 link)
  file(CREATE_LINK ${libexec_from_bin}/${target} ${kit_links_dir}/${link} SYMBOLIC)
  install(FILES ${kit_links_dir}/${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Manual pages, compressed as Debian keeps them: the English ones in man1,
# those of a language in man/LANG/LANG.1 in LANG/man1; the package's
# changelog too.
file(GLOB man_pages CONFIGURE_DEPENDS ${KIT_PACKAGING_DIR}/man/*.1
  ${KIT_PACKAGING_DIR}/man/*/*.1)
set(compressed)
foreach(page ${man_pages} ${KIT_PACKAGING_DIR}/changelog)
  get_filename_component(name ${page} NAME)
  file(RELATIVE_PATH language ${KIT_PACKAGING_DIR}/man ${page})
  get_filename_component(language ${language} DIRECTORY)
  set(made ${CMAKE_BINARY_DIR}/packaging/${language})
  set(gz ${made}/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${made}/${name}
    COMMAND gzip -9nf ${made}/${name}
    DEPENDS ${page} VERBATIM)
  list(APPEND compressed ${gz})
  if(name STREQUAL "changelog")
    install(FILES ${gz} DESTINATION ${KIT_DOC_DIR} RENAME changelog.Debian.gz)
  elseif(language)
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  else()
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
add_custom_target(kit_compressed_docs ALL DEPENDS ${compressed})

install(FILES ${KIT_PACKAGING_DIR}/copyright DESTINATION ${KIT_DOC_DIR})
# What lintian is told about the data files it takes for documentation.
install(FILES ${KIT_PACKAGING_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${KIT_PACKAGE})
# The teacher's guide with its pictures, and how a topic's source is written.
file(GLOB guide_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${guide_pages} DESTINATION ${KIT_DOC_DIR}/guide)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/pictures DESTINATION ${KIT_DOC_DIR}/guide)
install(FILES ${PROJECT_SOURCE_DIR}/data/bank/README.md DESTINATION ${KIT_DOC_DIR}
  RENAME bank-source.md)
file(GLOB desktop_entries CONFIGURE_DEPENDS ${KIT_PACKAGING_DIR}/applications/*.desktop)
install(FILES ${desktop_entries} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KIT_PACKAGING_DIR}/icons/${KIT_PACKAGE}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package, its version from the top of packaging/changelog.
file(STRINGS ${KIT_PACKAGING_DIR}/changelog changelog_top LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^-]+)-([^)]+)\\)" _ "${changelog_top}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KIT_PACKAGE})
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT
  "Classroom kit maintainers <maintainers@users.noreply.c-seed-94dee054.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kit for school programming lessons")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "The classroom kit holds a bank of programming problems by topic, with their\n"
  "statements, methods, algorithms, solutions in two languages, inputs and\n"
  "results. The teacher console picks material from the bank, shows it,\n"
  "prints it and sends it to the student computers over a shared folder; the\n"
  "student viewer shows what was sent. Eleven sample programs solve problems\n"
  "of the kind the bank holds. tiva-classroom sets a classroom up.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A student computer mounts the teacher's share with smbnetfs
# (tiva-classroom student --share //TEACHER/SHARE); a teacher's computer
# shares it with Samba or NFS, and prints through CUPS.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "smbnetfs, samba, cups-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
