# The target "resources": the hand-written files of resources/ and the scrambler's tables, where the game finds them.

function(_zelomar_add_resources)
    set(folder ${PROJECT_SOURCE_DIR}/resources)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(name IN LISTS names)
        add_custom_command(
            OUTPUT ${ZELOMAR_RESOURCE_DIR}/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${folder}/${name} ${ZELOMAR_RESOURCE_DIR}/${name}
            DEPENDS ${folder}/${name}
            COMMENT "Copying ${name}"
            VERBATIM)
    endforeach()

    add_custom_command(
        OUTPUT ${ZELOMAR_RESOURCE_DIR}/a.game
        COMMAND /usr/bin/python3 -B ${PROJECT_SOURCE_DIR}/tools/scrambler.py ${ZELOMAR_RESOURCE_DIR}/a.game
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/scrambler.py
        COMMENT "Writing the scrambler's tables"
        VERBATIM)

    list(TRANSFORM names PREPEND ${ZELOMAR_RESOURCE_DIR}/)
    add_custom_target(resources ALL DEPENDS ${names} ${ZELOMAR_RESOURCE_DIR}/a.game)
endfunction()

_zelomar_add_resources()
