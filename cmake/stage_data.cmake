# Lays out the kit's data as an installed kit has it under
# share/classroom-kit, in the build: the built bank, the sources of the
# classroom files, and one folder of demo inputs for each sample program
# (from samples/NAME/demo and from what the build made for it), for each
# sample that has some. Run by the
# target kit_data of cmake/install.cmake, which installs the result.
#   cmake -DSHARE=... -DBANK=... -DSOURCE=... -DMADE=... -DSAMPLES="a;b" -P stage_data.cmake
file(REMOVE_RECURSE ${SHARE})
file(COPY ${BANK}/ DESTINATION ${SHARE}/bank)
file(COPY ${SOURCE}/data/classroom/ DESTINATION ${SHARE}/classroom)
foreach(name ${SAMPLES})
  foreach(inputs ${SOURCE}/samples/${name}/demo ${MADE}/${name})
    if(IS_DIRECTORY ${inputs})
      file(COPY ${inputs}/ DESTINATION ${SHARE}/samples/${name})
    endif()
  endforeach()
endforeach()
