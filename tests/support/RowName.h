// RowName: names the cases of a parameterised test after the name field of their table row.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

} // namespace thinwin::test
