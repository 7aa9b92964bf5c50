/*
 * Rebuilds the argument list from the wide command line, converting each argument to UTF-8 and
 * mapping "/?" to "--help" after the program name, and expands file arguments through
 * ExpandWildcards.
 */
#include "cli/arguments.h"

// windows.h first: shellapi.h needs its types.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <memory>
#include <utility>

#include "cli/wildcards.h"
#include "sim/failure.h"

namespace fenwold::cli {

namespace {

std::string Utf8(const wchar_t* wide) {
  // The first call, with no buffer, only measures: with a length of -1 the input is read up to its
  // null, and `n` counts that null as well.
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) throw Failure("the command line cannot be read");
  std::string utf8(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
  utf8.pop_back();  // the terminating null
  return utf8;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
  int count = 0;
  // The array that CommandLineToArgvW allocates is released with LocalFree when `wide` goes out of
  // scope, also when Utf8 throws midway.
  std::unique_ptr<wchar_t*, decltype(&::LocalFree)> wide(
      ::CommandLineToArgvW(::GetCommandLineW(), &count), &::LocalFree);
  if (!wide) throw Failure("the command line cannot be read");
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    std::string argument = Utf8(wide.get()[i]);
    // Index 0 is the program name, so it is never mapped, even if it reads "/?".
    arguments.push_back(i > 0 && argument == "/?" ? "--help" : std::move(argument));
  }
  return arguments;
}

std::vector<std::string> FilesNamed(const std::string& argument) {
  return ExpandWildcards(argument);
}

}  // namespace fenwold::cli
