# Sourced by run.sh, test.sh and .ci/run: what the build needs, and how to get it.

PACKAGES=(
  g++ cmake ninja-build nlohmann-json3-dev
  # The desktop client.
  libcurl4-openssl-dev ca-certificates libcli11-dev
  # The tests and benchmarks, which the presets configure along with the client.
  libgtest-dev libgmock-dev libcpp-httplib-dev openssl pkgconf libbenchmark-dev
)

# Installs those of the given Debian packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here. The build needs what Debian calls: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  # Standard input may be the client's feed, and standard output is the client's.
  {
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  } </dev/null >&2
}

# build PRESET [TARGET]... builds the targets, or all.
build() (
  cd "$(dirname "${BASH_SOURCE[0]}")/.."
  local preset=$1
  shift
  exec </dev/null >&2
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --target "${@:-all}"
)

install_packages "${PACKAGES[@]}"
