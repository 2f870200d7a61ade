# Package sets, sourced by the scripts.
BUILD_PACKAGES=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libgumbo-dev liburiparser-dev
  pkg-config)
QT_PACKAGES=(qt6-base-dev qt6-translations-l10n libxkbcommon-dev fonts-ipafont-gothic)
