# The common start of the scripts that time whole norvane-cli runs (sourced, not run): the
# repository as the working folder, $cli the tool in the build folder given as the script's first
# argument (default build/), $scratch a temporary folder removed when the script ends.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
cli="$build/tools/cli/norvane-cli"
[ -x "$cli" ] || { echo "build $cli first (scripts/build.sh)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
