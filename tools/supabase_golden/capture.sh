#!/usr/bin/env bash
# Records the requests that the service's official JavaScript client sends for the operations our own
# hosted-backend client performs, and writes them to tests/support/fixtures/supabase_golden_requests.json.
# The client's tests compare our requests with these. Needs node and npm; the packages are installed into
# a temporary folder that is deleted afterwards (nothing from npm is committed).
#   tools/supabase_golden/capture.sh [version]     (default: the latest 2.x)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
version="${1:-2}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here/capture.mjs" "$work/"
(cd "$work" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent "@supabase/supabase-js@$version" ws >/dev/null)
installed="$(node -p "require('$work/node_modules/@supabase/supabase-js/package.json').version")"
out="$root/tests/support/fixtures/supabase_golden_requests.json"
mkdir -p "$(dirname "$out")"
(cd "$work" && node capture.mjs "$installed" > "$out.tmp")
mv "$out.tmp" "$out"
echo "wrote $out (client $installed)"
