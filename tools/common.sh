# Shared by ./play and ./run-tests, which set $root to the top of the checkout.

install_missing_packages() {
  local missing=() package as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done < <(grep -E '^[a-z]' "$root/tools/packages.txt")
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Usage: build PRESET FOLDER [TARGET]
build() {
  [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
  cmake --build "$root/$2" --target "${3:-all}"
}
