# Sourced (". prefix-env.sh") with $prefix set: the environment of the wine tier's private prefixes,
# shared by wine-prefix.sh, which makes one, and the windows tier's scripts, which run in one.
WINEPREFIX=$prefix
WINEARCH=win64
WINEDEBUG=-all
# No Mono or Gecko downloads, and no menu entries or file associations on the desktop.
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine links the prefix's user folders into the home folder: give it one of its own.
HOME=$(dirname "$prefix")/home
XDG_CONFIG_HOME=$HOME/.config
XDG_DATA_HOME=$HOME/.local/share
XDG_CACHE_HOME=$HOME/.cache
export WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
