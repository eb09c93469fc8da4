# Fails when one of SOURCES includes a header of ours that lies in none of the folders VISIBLE.

list(JOIN VISIBLE "|" allowed)
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
    if(includes)
        message(SEND_ERROR "${source} reaches outside its layer (${allowed}): ${includes}")
    endif()
endforeach()
