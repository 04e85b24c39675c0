# The packer runs on every build and finds out for itself, quickly, that nothing has changed. So a refused pack fails
# every build until it is mended, and adding a source needs no new configuration.
set(REEF_CONTENT_DIR share/reefshot/content)
add_custom_target(content ALL
    COMMAND reefshot-pack --root ${CMAKE_SOURCE_DIR} --out ${CMAKE_BINARY_DIR}/${REEF_CONTENT_DIR}
            --state ${CMAKE_BINARY_DIR}/pack
    COMMENT "Packing the content" VERBATIM)

# The programs find the content relative to themselves, so the installed layout is that of the build folder.
install(TARGETS reefshot reefshot-server DESTINATION bin)
foreach(program reefshot reefshot-server reefshot-drive reefshot-bench)
    add_dependencies(${program} content)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/${REEF_CONTENT_DIR}/ DESTINATION ${REEF_CONTENT_DIR})
install(FILES cmake/reefshot.desktop DESTINATION share/applications)
install(FILES content/icon/reefshot.svg DESTINATION share/icons/hicolor/scalable/apps)
