// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/page.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten.h>

// clang-format off
EM_JS(void, shuhai_page_window, (int window, const char* json), {
    shuhaiPage.window(window, JSON.parse(UTF8ToString(json)));
});
// The page parses the state text during the call, so the C string only has to live until this
// returns.
EM_JS(void, shuhai_page_control, (int window, int control, const char* json), {
    shuhaiPage.control(window, control, JSON.parse(UTF8ToString(json)));
});
EM_JS(void, shuhai_page_remove, (int window), { shuhaiPage.remove(window); });
EM_JS(void, shuhai_page_raise, (int window), { shuhaiPage.raise(window); });
EM_JS(void, shuhai_page_focus, (int window, int control), {
    shuhaiPage.focus(window, control);
});
EM_JS(void, shuhai_page_schedule, (double delay), { shuhaiPage.schedule(delay); });
// Seconds since the browser's local midnight, fractions included; e.g. 01:00:00.500 gives 3600.5.
EM_JS(double, shuhai_page_seconds_since_midnight, (), {
    const now = new Date();
    const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
    return (now.getTime() - midnight.getTime()) / 1000;
});
EM_JS(void, shuhai_page_cue, (const char* path), {
    shuhaiPage.cue(UTF8ToString(path));
});
// Asyncify suspends the calling code until the page's promise settles. Kind 0 is a message box and
// kind 1 a confirmation; the result is the number the page resolves with.
EM_ASYNC_JS(int, shuhai_page_box, (int kind, const char* text, const char* title, int icon), {
    return await shuhaiPage.box(kind, UTF8ToString(text), UTF8ToString(title), icon);
});
// The answer is copied into module memory with _malloc as terminated UTF-8; inputBox takes
// ownership and frees it.
EM_ASYNC_JS(char*, shuhai_page_input, (const char* prompt, const char* title, const char* text), {
    const answer = await shuhaiPage.input(UTF8ToString(prompt), UTF8ToString(title),
                                          UTF8ToString(text));
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});
// Local storage keeps strings: each byte of a file is kept as one character below 256.
EM_JS(char*, shuhai_page_read, (const char* path, int* length), {
    const bytes = shuhaiPage.readFile(UTF8ToString(path));
    if (bytes === null)
        return 0;
    const copy = _malloc(bytes.length + 1);
    for (let i = 0; i < bytes.length; ++i)
        HEAPU8[copy + i] = bytes.charCodeAt(i);
    HEAP32[length >> 2] = bytes.length;
    return copy;
});
// Each byte becomes one character code from 0 to 255, the form shuhai_page_read turns back into
// bytes. The result is 1 when the page's writeFile reports success.
EM_JS(int, shuhai_page_write, (const char* path, const char* data, int length), {
    let bytes = "";
    for (let i = 0; i < length; ++i)
        bytes += String.fromCharCode(HEAPU8[data + i]);
    return shuhaiPage.writeFile(UTF8ToString(path), bytes) ? 1 : 0;
});
// slice copies the bytes out of the heap, so the download no longer needs module memory after the
// call.
EM_JS(void, shuhai_page_download, (const char* name, const char* data, int length), {
    shuhaiPage.download(UTF8ToString(name), HEAPU8.slice(data, data + length));
});
// As with the input answer, the folder is a malloc'd copy that savedFolder frees.
EM_JS(char*, shuhai_saved_folder, (), {
    const folder = shuhaiSavedFiles.folder();
    const size = lengthBytesUTF8(folder) + 1;
    const copy = _malloc(size);
    stringToUTF8(folder, copy, size);
    return copy;
});
EM_JS(void, shuhai_saved_handlers_done, (), { shuhaiSavedFiles.handlersDone(); });
// clang-format on

namespace shuhai::web::page {

void showWindow(int window, const std::string& stateJson) {
    shuhai_page_window(window, stateJson.c_str());
}

void showControl(int window, int control, const std::string& stateJson) {
    shuhai_page_control(window, control, stateJson.c_str());
}

void removeWindow(int window) {
    shuhai_page_remove(window);
}

void raiseWindow(int window) {
    shuhai_page_raise(window);
}

void focusControl(int window, int control) {
    shuhai_page_focus(window, control);
}

void scheduleTimers(double delayMs) {
    shuhai_page_schedule(delayMs);
}

double secondsSinceMidnight() {
    return shuhai_page_seconds_since_midnight();
}

// The forms name cues by the program's relative paths (sound\Tada.wav); the site's are URLs.
void playCue(std::string_view path) {
    std::string url(path);
    // Backslashes become slashes, e.g. sound\Tada.wav gives sound/Tada.wav.
    std::replace(url.begin(), url.end(), '\\', '/');
    shuhai_page_cue(url.c_str());
}

void messageBox(const std::string& text, const std::string& title, int icon) {
    // Kind 0; the box's answer is ignored.
    shuhai_page_box(0, text.c_str(), title.c_str(), icon);
}

bool confirm(const std::string& text, const std::string& title) {
    // Kind 1; any nonzero answer counts as yes.
    return shuhai_page_box(1, text.c_str(), title.c_str(), 0) != 0;
}

std::string inputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    char* answer = shuhai_page_input(prompt.c_str(), title.c_str(), defaultText.c_str());
    // A null answer becomes empty text, and free on a null pointer does nothing.
    std::string text = answer ? answer : "";
    std::free(answer);
    return text;
}

std::optional<std::string> readFile(std::string_view path) {
    int length = 0;
    char* bytes = shuhai_page_read(std::string(path).c_str(), &length);
    // Null from the script means no such file. A stored empty file still gets a one-byte buffer,
    // so it returns an empty string, not nullopt.
    if (!bytes)
        return std::nullopt;
    // The length is the count the script wrote, not a terminator, so zero bytes inside a file are
    // kept.
    std::string content(bytes, static_cast<std::size_t>(length));
    std::free(bytes);
    return content;
}

bool writeFile(std::string_view path, std::string_view content) {
    // The content need not be terminated, because the script reads exactly length bytes from the
    // pointer.
    return shuhai_page_write(std::string(path).c_str(), content.data(),
                             static_cast<int>(content.size())) != 0;
}

void download(const std::string& name, std::string_view content) {
    shuhai_page_download(name.c_str(), content.data(), static_cast<int>(content.size()));
}

std::string savedFolder() {
    char* folder = shuhai_saved_folder();
    std::string text = folder;
    std::free(folder);
    return text;
}

void handlersDone() {
    shuhai_saved_handlers_done();
}

} // namespace shuhai::web::page
