#!/usr/bin/env bash
# Plants one breach of each layering rule, a new file at a time, into a copy
# of the tree (without .git, tests or build folders) and expects
# scripts/check-layout to name the file and fail; the clean copy, and lines
# that only look like a breach, pass. A planted source that compiles is
# compiled, as CI compiles the suite, into the copy's build folder, which
# also holds a function of builder/, a weak one and a C one.
# Usage: check_layout_test.sh SOURCE_DIR COMPILER
set -uo pipefail
source_dir=${1:?source folder}
compiler=${2:?C++ compiler}
work=$(mktemp -d "${TMPDIR:-/tmp}/check-layout-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

mkdir "$work/clean" || exit 1
tar -C "$source_dir" --exclude=./.git --exclude=./tests --exclude=./bench \
  --exclude=./build --exclude='./build[-_]*' -cf - . | tar -C "$work/clean" -xf - || exit 1
compile() {
  "$compiler" -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror -I "$work/clean" -c "$@"
}
mkdir -p "$work/build/builder" && compile -x c++ -o "$work/build/builder/top.o" - \
  <<<'int PlantedTop() { return 1; } __attribute__((weak)) int PlantedWeak() { return 2; }
extern "C" int PlantedC() { return 3; }' || exit 1
failures=0

# Runs the check in the copy with `file` made of `line` (and removed after);
# `expect` is "pass" or the heading the check must print.
check() {
  local file=$1 line=$2 expect=$3 copy="$work/clean" output status
  if [[ -n $file ]]; then
    mkdir -p "$(dirname "$copy/$file")" "$(dirname "$work/build/$file")" &&
      printf '%b\n' "$line" >"$copy/$file" || exit 1
    [[ $file == *.cpp ]] && compile -o "$work/build/$file.o" "$copy/$file" 2>/dev/null
  fi
  output=$("$copy/scripts/check-layout" --build "$work/build" 2>&1)
  status=$?
  [[ -n $file ]] && rm -f "$copy/$file" "$work/build/$file.o"
  if [[ $expect == pass ]]; then
    if [[ $status -ne 0 ]]; then
      printf 'FAIL: %s + "%s" should pass:\n%s\n' "${file:-clean copy}" "$line" "$output"
      failures=$((failures + 1))
    fi
  elif [[ $status -eq 0 || $output != *"$expect"* || $output != *"$file"* ]]; then
    printf 'FAIL: %s + "%s" should fail with "%s" (status %d):\n%s\n' \
      "$file" "$line" "$expect" "$status" "$output"
    failures=$((failures + 1))
  fi
}

os="operating-system call outside platform/ and sortlib/:"
floor="include of a folder not on a lower floor:"
qt="Qt included outside ui/ folders and platform/qt/:"
entry="operating-system entry point used outside platform/ and sortlib/:"
handed="system header handed on by a header of platform/ or sortlib/:"
cases=(
  # file | added line | expected
  ""                          ""                                            pass
  "subjects/core/planted.cpp" '#include "builder/install/site_files.h"'     "$floor"
  "site/planted.cpp"          '#include "builder/core/tables.h"'            "$floor"
  "site/planted.h"            '#include "subjects/core/subject_groups.h"'   "$floor"
  "common/planted.cpp"        '#include "tasks/task_store.h"'               "$floor"
  "common/planted.cpp"        '#include "site/build_run.h"'                 "$floor"
  "news/planted.cpp"          '#include "tasks/task_store.h"'               "$floor"
  "platform/planted.cpp"      '#include "common/open_with.h"'               "$floor"
  "extra/planted.cpp"         '#include "platform/files.h"'                 "$floor"
  "builder/planted.cpp"       '#include "subjects/core/subject_groups.h"'   pass
  "tasks/planted.cpp"         '#include "common/open_with.h"'               pass
  "common/planted.cpp"        '#include <unistd.h>'                         "$os"
  "common/planted.cpp"        '#include <sys/wait.h>'                       "$os"
  "common/planted.cpp"        '#include <sys/socket.h>'                     "$os"
  "common/planted.cpp"        '#include <pwd.h>'                            "$os"
  "common/planted.cpp"        '#include <signal.h>'                         "$os"
  "common/planted.cpp"        '#include <dirent.h>'                         "$os"
  "common/planted.cpp"        '  std::filesystem::remove(target);'          "$os"
  "common/planted.cpp"        '  std::rename(from, to);'                    "$os"
  "common/planted.cpp"        '  ::rename(from, to);'                       "$os"
  "common/planted.cpp"        '  if (::lstat(path.c_str(), &st) != 0) return;' "$os"
  "common/planted.cpp"        '  FILE* f = std::fopen(path, "r");'          "$os"
  "common/planted.cpp"        '  std::system("xdg-open page.htm");'         "$os"
  "common/planted.cpp"        '  std::remove(path.c_str());'                "$os"
  "common/planted.cpp"        '  std::remove("ovnews.tmp");'                "$os"
  "common/planted.cpp"        '  ::remove(path.c_str());'                   "$os"
  "platform/planted.h"        '#include <sys/stat.h>'                       "$handed"
  "sortlib/planted.h"         '#include <sys/mman.h>'                       "$handed"
  "common/planted.cpp"        '#include <tasks/task_store.h>'               "$floor"
  "common/planted.cpp"        '#include <QString>'                          "$qt"
  "common/planted.cpp"        '#include <qstring.h>'                        "$qt"
  "common/guide.cpp"          '#include <QString>'                          "$qt"
  "common/planted.cpp"        '#include "platform/../tasks/task_store.h"'  "$floor"
  "common/planted.cpp"        '#include "unistd.h"'                         "$os"
  "common/planted.cpp"        '#include <glob.h>'                           "$os"
  "common/planted.cpp"        '#include <pthread.h>'                        "$os"
  "common/planted.cpp"        '#define PLANTED <unistd.h>\n#include PLANTED' "include by a macro"
  "common/planted.cpp"        '#include <cstdio>\nint Planted(const char* a, const char* b) { return rename(a, b); }' "$entry"
  "common/planted.cpp"        '#include <cstdio>\nint Planted(const char* a) { return remove(a); }' "$entry"
  "common/planted.cpp"        '#include <memory>\nint Planted(const char* a) { return unlink(a); }' "$entry"
  "common/planted.cpp"        '#include <stdlib.h>\nint Planted(char* a) { return mkstemp(a); }' "$entry"
  "common/planted.cpp"        '#include <cstdio>\nint Planted(const char* a) { return::remove(a); }' "$entry"
  "common/planted.cpp"        '#include <cstdlib>\nauto planted = &std::system;' "$entry"
  "common/planted.cpp"        '#include <cstdio>\nchar* Planted(char* a) { return std::tmpnam(a); }' "$entry"
  "common/planted.cpp"        '#include "platform/paths.h"\nbool Planted(const std::filesystem::path& a) { return remove(a); }' "$entry"
  "common/planted.cpp"        '#include <cstdio>\nint Planted(FILE* f) { return std::fflush(f); }' "$entry"
  "common/planted.cpp"        'extern "C" int planted() __attribute__((weak));\nint Planted() { return planted ? planted() : 0; }' "$entry"
  "common/planted.cpp"        '#include <thread>\nvoid Planted() { std::thread([] {}).detach(); }' "$entry"
  "common/planted.cpp"        'class QFile { public: bool exists() const; };\nbool Planted(const QFile& f) { return f.exists(); }' "$entry"
  "common/planted.cpp"        '#undef _FORTIFY_SOURCE\n#define _FORTIFY_SOURCE 2\n#include <cstdio>\nextern "C" long __isoc23_strtol(const char*, char**, int);\nlong Planted(const char* a) { std::fprintf(stderr, "%s", a); return __isoc23_strtol(a, nullptr, 10); }' pass
  "builder/ui/planted.cpp"    'extern "C" int PlantedC();\nint Planted() { return PlantedC(); }' pass
  "common/planted.cpp"        'int PlantedTop();\nint Planted() { return PlantedTop(); }' "use of a symbol of a folder not on a lower floor:"
  "builder/ui/planted.cpp"    'int PlantedTop();\nint Planted() { return PlantedTop(); }' pass
  "common/planted.cpp"        'int PlantedWeak();\nint Planted() { return PlantedWeak(); }' pass
  "common/planted.cpp"        '#include <ctime>\nlong Planted() { return std::time(nullptr); }' pass
  "common/planted.cpp"        '#include "../platform/files.h"'             pass
  "common/planted.cpp"        '  std::remove(lines.begin(), lines.end(), "");' pass
  "common/planted.cpp"        '  std::filesystem::path name = "a";'         pass
  "common/planted.cpp"        '  const auto d = std::chrono::seconds(2);'   pass
  "common/ui/planted.cpp"     '#include <QString>'                          pass
  "platform/planted.cpp"      '#include <dirent.h>'                         pass
  "platform/planted.h"        '#include <filesystem>'                       pass
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  check "${cases[i]}" "${cases[i + 1]}" "${cases[i + 2]}"
done

if [[ $failures -ne 0 ]]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all $((${#cases[@]} / 3)) cases as expected"
