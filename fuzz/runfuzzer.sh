#!/bin/sh
# Runs one fuzz target for a fixed time, starting from its committed seeds.
# The fuzzer grows a scratch copy of them, so the seeds stay as they are; any
# crash, sanitizer report or broken property ends it with a failure and leaves
# the input that found it in the scratch folder's artifacts.
# Usage: runfuzzer.sh FUZZER SEED_FOLDER SCRATCH_FOLDER SECONDS [FUZZER OPTION...]
set -eu
fuzzer=$1
seeds=$2
scratch=$3
seconds=$4
shift 4

rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/artifacts"
cp "$seeds"/* "$scratch/corpus/"
exec "$fuzzer" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$scratch/artifacts/" "$@" "$scratch/corpus"
