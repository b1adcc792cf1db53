// copydata-flood: what a receiver of WM_COPYDATA meets when anybody may send it anything:
// many records of random sizes, contents and tags, each sent and waited for, then a look
// whether the window still answers.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

#include <random>
#include <vector>

namespace driver {

namespace {

constexpr UINT kAnswerMilliseconds = 5000;

struct FloodTally {
    unsigned long zero = 0;
    unsigned long other = 0;
    unsigned long unanswered = 0;
    unsigned long long bytes = 0;
    long long firstOther = -1; // the record's number, or -1
};

// Sends one record; false when the window did not answer in time.
bool SendRecord(HWND window, DWORD tag, std::vector<unsigned char>& data, LRESULT& answer) {
    COPYDATASTRUCT record = {};
    record.dwData = tag;
    record.cbData = static_cast<DWORD>(data.size());
    record.lpData = data.empty() ? nullptr : data.data();
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record),
                             SMTO_ABORTIFHUNG, kAnswerMilliseconds, &result)) {
        return false;
    }
    answer = static_cast<LRESULT>(result);
    return true;
}

FloodTally Flood(HWND window, unsigned long count, unsigned long maxBytes, unsigned long seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<unsigned long> size(0, maxBytes);
    std::uniform_int_distribution<unsigned> byte(0, 255);
    FloodTally tally;
    std::vector<unsigned char> data;
    for (unsigned long i = 0; i < count; ++i) {
        data.resize(size(random));
        for (unsigned char& b : data) {
            b = static_cast<unsigned char>(byte(random));
        }
        tally.bytes += data.size();
        LRESULT answer = 0;
        if (!SendRecord(window, static_cast<DWORD>(random()), data, answer)) {
            ++tally.unanswered;
        } else if (answer == 0) {
            ++tally.zero;
        } else if (++tally.other == 1) {
            tally.firstOther = static_cast<long long>(i);
        }
    }
    return tally;
}

// The window's title as another process reads it, or empty when it does not answer.
std::wstring TitleOf(HWND window) {
    wchar_t title[256] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(title),
                             SMTO_ABORTIFHUNG, kAnswerMilliseconds, &copied)) {
        return std::wstring();
    }
    return std::wstring(title, copied);
}

} // namespace

// TITLE COUNT MAX_BYTES SEED: prints what the records were and how they were answered, and
// fails unless every one was answered 0 and the window then answers WM_GETTEXT with TITLE.
int CopyDataFlood(const Arguments& arguments) {
    const auto count = ParseNumber(arguments[1]);
    const auto maxBytes = ParseNumber(arguments[2]);
    const auto seed = ParseNumber(arguments[3]);
    if (!count || !maxBytes || !seed) {
        return kBadArguments;
    }
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    const FloodTally tally = Flood(window, *count, *maxBytes, *seed);
    const std::wstring title = TitleOf(window);
    e2e::PrintLine(L"sent " + std::to_wstring(*count) + L" records of 0 to " +
                   std::to_wstring(*maxBytes) + L" bytes, " + std::to_wstring(tally.bytes) +
                   L" bytes in all");
    std::wstring first;
    if (tally.firstOther >= 0) {
        first = L" (the first: record " + std::to_wstring(tally.firstOther) + L")";
    }
    e2e::PrintLine(L"answered 0: " + std::to_wstring(tally.zero) + L", otherwise: " +
                   std::to_wstring(tally.other) + first + L", unanswered: " +
                   std::to_wstring(tally.unanswered));
    e2e::PrintLine(L"title afterwards: \"" + title + L"\"");
    const bool good = tally.zero == *count && title == arguments[0];
    return good ? kDone : kFailed;
}

} // namespace driver
