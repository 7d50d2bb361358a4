// node shardcheck.mjs FILE COUNT: checks that the COUNT shards of the test file FILE (shard.mjs)
// together run each of its tests exactly once, and that no shard is empty. The file is loaded
// with TEST_SHARD_LIST, which lists its tests and runs none, once whole and once per shard, in
// the environment CTest gives its shards.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const [file, countText] = process.argv.slice(2);
const count = Number(countText);
assert.ok(file && Number.isInteger(count) && count >= 1, 'usage: shardcheck.mjs FILE COUNT');

const temporary = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-shards-'));

// The names of the tests that shard (k/n, or '' for the whole file) registers, and how many
// tests node:test ran all the same: those the file declares past shard.mjs, which every shard
// would run.
async function namesOf(shard) {
    const list = path.join(temporary, `${shard.replace('/', 'of') || 'all'}.txt`);
    const env = { ...process.env, TEST_SHARD: shard, TEST_SHARD_LIST: list };
    const { stdout } = await promisify(execFile)(process.execPath, [file], { env })
        .catch((error) => {
            // A test that ran and failed ends it with an error too, and is counted below.
            if (/^# tests /m.test(error.stdout ?? '')) return error;
            throw new Error(`${file} did not load with TEST_SHARD=${shard}:\n${error.stderr}`);
        });
    const names = fs.readFileSync(list, 'utf8').split('\n').filter(Boolean)
        .map((line) => JSON.parse(line));
    return { names, ran: Number(/^# tests (\d+)$/m.exec(stdout)?.[1] ?? 0) };
}

try {
    const shards = Array.from({ length: count }, (_, i) => `${i + 1}/${count}`);
    const lists = await Promise.all(['', ...shards].map(namesOf));
    const [all, ...parts] = lists.map(({ names }) => names);

    lists.forEach(({ ran }, i) => assert.equal(ran, 0,
        `${['the whole file', ...shards][i]}: tests declared past shard.mjs ran`));
    assert.ok(all.length > 0, `${file} registers no test through shard.mjs`);
    const repeated = all.filter((name, i) => all.indexOf(name) !== i);
    assert.deepEqual(repeated, [], 'each test has a name of its own');
    parts.forEach((names, i) => assert.ok(names.length > 0, `shard ${shards[i]} has no test`));
    // As multisets: every test in one shard, none twice, none that the whole file lacks.
    const sorted = (names) => [...names].sort();
    assert.deepEqual(sorted(parts.flat()), sorted(all), 'the shards together are the whole file');
    console.log(`${path.basename(file)}: ${all.length} tests in ${count} shards of `
        + `${parts.map((names) => names.length).join(', ')}`);
} finally {
    fs.rmSync(temporary, { recursive: true, force: true });
}
