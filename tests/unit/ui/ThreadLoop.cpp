/*
 * Initialises the application record and registers the loop, undoing both in reverse order on
 * destruction.
 */
#include "ThreadLoop.h"

#include "app/Application.h"

#include <gtest/gtest.h>

ThreadLoop::ThreadLoop() {
    EXPECT_EQ(S_OK, TheApplication().Init());
    EXPECT_TRUE(TheApplication().RegisterLoop(&m_loop));
}

ThreadLoop::~ThreadLoop() {
    TheApplication().UnregisterLoop();
    TheApplication().Term();
}
