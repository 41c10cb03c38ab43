#!/usr/bin/env bash
# Checks the tracked C++ files against .clang-format; never rewrites a file.
# Prints the files clang-format would change, one per line, and exits with 1
# when there are any, 0 otherwise (2 when clang-format cannot run).
#   --list   print only the file names (what `make format` reformats)
# CLANG_FORMAT picks another clang-format than the one on the PATH.
set -euo pipefail
cd "$(dirname "$0")/.."

list_only=false
case "${1:-}" in
  --list) list_only=true ;;
  "") ;;
  *) echo "usage : $0 [--list]" >&2; exit 2 ;;
esac

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "$clang_format introuvable : lancez ./scripts/install-deps.sh" >&2
  exit 2
fi

# One clang-format for all files: --Werror turns each needed change into an
# error naming its file. A failure that names none (a damaged .clang-format,
# an unreadable file) must not pass for "unformatted".
status=0
output=$(git ls-files -z -- '*.cpp' '*.h' |
         xargs -0 -r "$clang_format" --dry-run --Werror 2>&1) || status=$?
mapfile -t unformatted < <(
  sed -n -E 's/^(.+):[0-9]+:[0-9]+: (error|warning): .*\[-Wclang-format-violations\]$/\1/p' \
    <<<"$output" | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  printf '%s\n' "$output" >&2
  exit 2
fi

if $list_only; then
  if [ ${#unformatted[@]} -gt 0 ]; then printf '%s\n' "${unformatted[@]}"; fi
elif [ ${#unformatted[@]} -gt 0 ]; then
  echo "Fichiers non formatés selon .clang-format (${#unformatted[@]}) :"
  printf '%s\n' "${unformatted[@]}"
  echo
  echo "Pour les formater (ou : make format) :"
  echo "  $clang_format -i$(printf ' %q' "${unformatted[@]}")"
fi
[ ${#unformatted[@]} -eq 0 ]
