# Shared by the scripts in this folder: finds the project, installs what is missing, builds and plays.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "These scripts install Debian 12 packages, and this system has no apt." >&2
        echo "Install the equivalents of packages.txt, then: cmake --preset release && cmake --build build" >&2
        exit 1
    fi

    local installed line choice
    local -a wanted=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    # A line is wanted when none of its choices is installed.
    while read -r line; do
        for choice in ${line//|/ }; do
            grep -Fxq "$choice" <<<"$installed" && continue 2
        done
        wanted+=("$line")
    done < <(grep -Ev '^(#|$)' "$root/packages.txt")
    ((${#wanted[@]} > 0)) || return 0

    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2

    # Each line takes its first choice that apt can bring in, beside those taken before it, without removing anything.
    local -a missing=()
    local first removed
    for line in "${wanted[@]}"; do
        first=
        for choice in ${line//|/ }; do
            removed=$(apt-get install -s -qq --no-install-recommends "${missing[@]}" "$choice" 2>/dev/null |
                sed -n 's/^Remv \([^ ]*\).*/\1/p' | paste -sd ' ')
            if [[ -z $removed ]]; then
                missing+=("$choice")
                continue 2
            fi
            [[ -n $first ]] || first="$choice would remove $removed"
        done
        echo "Not installing anything: $first." >&2
        exit 1
    done

    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}" </dev/null >&2
}

# build PRESET FOLDER [NINJA ARGUMENT...]. It reports on standard error, which leaves standard output to the app.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    install_packages
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    # A -j among the arguments comes later, and wins.
    ninja -C "$folder" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} "$@" >&2
}

# play SCRIPT [LAUNCHER OPTION...]: on the built app, headless and in a throw-away data folder.
play() (
    script=$1
    shift
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    # A folder that is thrown away should leave no key in the keychain.
    export DBUS_SESSION_BUS_ADDRESS=disabled:

    if ! "$root/build/tessary" --headless --data-dir "$data/phone" --script "$script" "$@" >"$data/answers"; then
        echo "$script stopped at its command number $(wc -l <"$data/answers"): $(tail -n 1 "$data/answers")" >&2
        exit 1
    fi
)
