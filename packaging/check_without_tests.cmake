# Configures the project afresh with BUILD_TESTING off and GoogleTest out of reach, as a package
# build without tests would, and checks that it configures and that no test is built.
file(REMOVE_RECURSE "${CHECK_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${CHECK_DIR}" -DBUILD_TESTING=OFF
            -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "configuring with BUILD_TESTING=OFF failed:\n${errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${CHECK_DIR}" --target help
                OUTPUT_VARIABLE targets RESULT_VARIABLE failed)
if(failed OR NOT targets MATCHES "\\.\\.\\. mirelkan\n")
    message(FATAL_ERROR "the program is not among the targets:\n${targets}")
endif()
foreach(test_target core_tests panel_tests usb_tests screen_fit_tests)
    if(targets MATCHES "\\.\\.\\. ${test_target}\n")
        message(FATAL_ERROR "${test_target} is built with BUILD_TESTING=OFF")
    endif()
endforeach()
file(REMOVE_RECURSE "${CHECK_DIR}")
