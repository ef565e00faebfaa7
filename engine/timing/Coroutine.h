#pragma once
// The coroutine support library under one name: C++20's <coroutine>, or the Coroutines TS header
// where the standard library predates it (libc++ 13, the web toolchain's); clang drives both the
// same way. Nothing here needs more than a handle and suspend_always.
#if __has_include(<coroutine>)
#include <coroutine>
namespace nf::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace nf::coro
#else
#include <experimental/coroutine>
namespace nf::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace nf::coro
#endif
