# Folder limit, skeleton save files and the QML path object on temporary folders.
foreach(_files_test tst_dirlimit tst_skeletonsavefile tst_qmlpath)
    tavo_add_test(${_files_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_files_test}.cpp LIBS tavo_util)
endforeach()
