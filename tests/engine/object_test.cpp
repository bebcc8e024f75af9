#include "engine/core/object.h"

#include <gtest/gtest.h>

namespace {
struct Thing : engine::Object {};
}

TEST(Ref, ReadsEmptyOnceTheObjectIsGone) {
    engine::Ref<Thing> ref;
    {
        Thing thing;
        ref = &thing;
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref.Get(), engine::MissingReferenceError);
}
