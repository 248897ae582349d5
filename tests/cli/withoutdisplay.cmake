# Included by CTest after the discovery of cli_commands_test, which lists its tests
# in cli_commands_test_TESTS: each runs with no display and no Qt platform set.
if(cli_commands_test_TESTS)
    set_tests_properties(${cli_commands_test_TESTS} PROPERTIES
        ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
endif()
