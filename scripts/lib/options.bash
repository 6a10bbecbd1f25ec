# Sourced by the scripts, so that each answers --help and -h with the comment at its top, and refuses what it
# does not know before it builds or writes anything.

# The comment at the top of the script, without its marks.
usage() {
    awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"
}

# refuse WHY: the reason and the usage on standard error, and the exit code of a wrong command line.
refuse() {
    {
        echo "${0##*/}: $1"
        usage
    } >&2
    exit 2
}

# check_options VALUED FLAGS POSITIONALS ARG...
# Answers --help and -h. Refuses any option but those of VALUED, which take a value ("--seed --assets", also
# written --seed=N, or -j4 for a short one), and those of FLAGS, which take none; and, when POSITIONALS is a
# number, more arguments that are not options than that.
check_options() {
    local valued=" $1 " flags=" $2 " most=$3 positionals=0
    shift 3
    while (($# > 0)); do
        case $1 in
        -h | --help)
            usage
            exit 0
            ;;
        --*=*)
            [[ $valued == *" ${1%%=*} "* ]] || refuse "unknown option '${1%%=*}'"
            ;;
        -?*)
            if [[ $valued == *" $1 "* ]]; then
                (($# > 1)) || refuse "$1 needs a value"
                shift
            elif [[ $1 == -[a-zA-Z]?* && $valued == *" ${1:0:2} "* ]]; then
                : # A short option with its value attached, as -j4.
            elif [[ $flags != *" $1 "* ]]; then
                refuse "unknown option '$1'"
            fi
            ;;
        *)
            positionals=$((positionals + 1))
            [[ $most == any ]] || ((positionals <= most)) || refuse "unexpected argument '$1'"
            ;;
        esac
        shift
    done
}
