# Read by CTest as it starts: lists the test cases of one GoogleTest program and adds each
# as a CTest entry of its own, "<prefix><Suite>.<case>", run with a filter for that case.
# The including file sets program, prefix, environment (a list of NAME=value) and
# properties (further test properties, name and value in turn).

if(NOT EXISTS "${program}")
    add_test("${prefix}NOT_BUILT" "${program}")
    return()
endif()
execute_process(COMMAND "${program}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    # An entry that fails and says why, rather than no entry at all.
    add_test("${prefix}LISTING_FAILED" "${CMAKE_COMMAND}" -E echo
        "${program} --gtest_list_tests ended with ${result}: ${errors}")
    set_tests_properties("${prefix}LISTING_FAILED" PROPERTIES WILL_FAIL ON)
    return()
endif()

# A parameter's printout may hold list separators or brackets; none belongs to a name.
string(REGEX REPLACE "[][;]" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*\\.)")
        set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ #]+)" AND NOT suite STREQUAL "")
        set(case "${suite}${CMAKE_MATCH_1}")
        if(case MATCHES "(^|[./])DISABLED_")
            continue()
        endif()
        add_test("${prefix}${case}" "${program}" "--gtest_filter=${case}")
        set_tests_properties("${prefix}${case}" PROPERTIES ENVIRONMENT "${environment}"
            SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" ${properties})
    endif()
endforeach()
