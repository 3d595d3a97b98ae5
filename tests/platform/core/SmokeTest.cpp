/*
 * Passes as soon as the test program compiles, links and starts.
 */
#include "tests/support/EngineFixture.h"
TEST(Smoke, Builds) { SUCCEED(); }
