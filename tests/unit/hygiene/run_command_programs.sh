#!/bin/sh
# The README's run command must build every program the launcher starts, not the launcher alone.
#   run_command_programs.sh ROOT "DEPENDENCIES OF tavrin-programs"
set -u
root=$1 built=$2
failed=0
targets=$(sed -n 's/^cmake --build .* --target //p' "$root/scripts/run-launcher.sh")
case " $targets " in
    *" tavrin-programs "*) ;;
    *) echo "run command: scripts/run-launcher.sh builds \"$targets\", not tavrin-programs"; failed=1 ;;
esac
built=$(echo "$built" | tr ';' ' ')
for program in tavrin-meridel tavrin-write tavrin-sheets tavrin-present TavrinExport TavrinPrintCenter TavrinSettings; do
    case " $built " in
        *" $program "*) ;;
        *) echo "run command: tavrin-programs does not build $program"; failed=1 ;;
    esac
done
[ $failed -eq 0 ] && echo "run command: builds every program"
exit $failed
