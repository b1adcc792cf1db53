// The screen's resolution is read once per process. Tests that read it, or construct what
// reads it, run their body in a child process of their own, where it is still unread.
#pragma once

#include <functional>

// Forks; the child resets the stand-ins, runs the body and hands its failures to this test,
// which reports them as its own. A child that crashes or exits otherwise fails the test.
void InFreshProcess(const std::function<void()>& body);
