#!/bin/sh
# Strips a program of the package as Debian's packaging does: no symbols,
# and neither the compilers' version notes (.comment) nor the .note section.
# The debug symbols are left out of the package altogether.
exec strip --remove-section=.comment --remove-section=.note "$@"
