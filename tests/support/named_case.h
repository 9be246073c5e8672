#pragma once

// Rows of a table of cases: derive the row struct from NamedCase, so that the
// row prints by its unique name in failure messages, and pass CaseName() to
// INSTANTIATE_TEST_SUITE_P so that ctest names the case after the row too.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace drusk {

struct NamedCase {
    const char* name;
};

template <typename Row>
requires std::derived_from<Row, NamedCase>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

struct CaseName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace drusk
