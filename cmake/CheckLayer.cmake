# Fails when a file in FOLDER includes one of the HIDDEN layers (joined by commas), or reaches around the
# include path with "..".
string(REPLACE "," "|" hidden "\\.\\.,src,tests,${HIDDEN}")
string(REGEX REPLACE "\\|$" "" hidden "${hidden}")
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} offences REGEX "^ *# *include *[\"<](${hidden})/")
    foreach(offence IN LISTS offences)
        message(SEND_ERROR "${file} includes a layer that is not below it: ${offence}")
    endforeach()
endforeach()
