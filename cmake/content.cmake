# The packer runs when a source under content/ or hot/ or the packer itself is newer than the last pack, and then finds
# out for itself what has changed. A refused pack leaves the stamp as it was, so it fails every build until it is
# mended; a source added or removed is seen when the build re-checks the folders, with no new configuration.
set(REEF_CONTENT_DIR share/reefshot/content)
file(GLOB_RECURSE REEF_CONTENT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/* ${CMAKE_SOURCE_DIR}/hot/*)
set(REEF_CONTENT_STAMP ${CMAKE_BINARY_DIR}/pack/packed)
add_custom_command(OUTPUT ${REEF_CONTENT_STAMP}
    COMMAND reefshot-pack --root ${CMAKE_SOURCE_DIR} --out ${CMAKE_BINARY_DIR}/${REEF_CONTENT_DIR}
            --state ${CMAKE_BINARY_DIR}/pack
    COMMAND ${CMAKE_COMMAND} -E touch ${REEF_CONTENT_STAMP}
    DEPENDS reefshot-pack ${REEF_CONTENT_SOURCES}
    COMMENT "Packing the content" VERBATIM)
add_custom_target(content ALL DEPENDS ${REEF_CONTENT_STAMP})

# The programs find the content relative to themselves, so the installed layout is that of the build folder.
install(TARGETS reefshot reefshot-server DESTINATION bin)
foreach(program reefshot reefshot-server reefshot-drive reefshot-bench)
    add_dependencies(${program} content)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/${REEF_CONTENT_DIR}/ DESTINATION ${REEF_CONTENT_DIR})
install(FILES cmake/reefshot.desktop DESTINATION share/applications)
install(FILES content/icon/reefshot.svg DESTINATION share/icons/hicolor/scalable/apps)
