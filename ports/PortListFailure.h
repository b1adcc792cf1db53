// What a PortList raises when it cannot do as asked: the result code says why.
#pragma once

#include <windows.h>

class PortListFailure {
public:
    explicit PortListFailure(HRESULT code) : m_code(code) {}
    HRESULT Code() const { return m_code; }

private:
    HRESULT m_code;
};
