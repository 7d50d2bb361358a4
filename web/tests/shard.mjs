// node:test's test and hooks for a test file that CTest runs in shards, so that its slow tests
// run side by side. TEST_SHARD=k/n (k from 1 to n) runs only the tests of shard k; without it
// every test runs. A test file imports test, before and after from here instead of node:test.
//
// Each test has a shard its name's hash prefers; a shard takes no more than its share, so that
// the n shards hold their file's tests by equal counts (at most one apart), and a test whose
// shard is full goes to the next one with room. The tests claim their places in the order of
// their hashes, so that moving a test changes nothing and adding or removing one moves about
// one other test.
//
// A shard with no test to run runs no before hook either, so launches no browser. The after
// hooks always run, since they also clean up what the file made as it loaded.
//
// node:test names shard.mjs as a failing test's location; the stack names the test file's line.
//
// TEST_SHARD_LIST=FILE lists instead of running: the names of the shard's tests go to FILE, one
// JSON string a line, and neither a test nor a before hook runs (shardcheck.mjs reads them).

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { after, afterEach, before, beforeEach, test as nodeTest } from 'node:test';

export { after, afterEach, beforeEach };

function parseShard(text) {
    if (text === undefined || text === '') return null;
    const match = /^(\d+)\/(\d+)$/.exec(text);
    const shard = match && { index: Number(match[1]), count: Number(match[2]) };
    if (!shard || shard.count < 1 || shard.index < 1 || shard.index > shard.count)
        throw new Error(`TEST_SHARD is "${text}"; it must be k/n with 1 <= k <= n`);
    return shard;
}

const shard = parseShard(process.env.TEST_SHARD);
const listFile = process.env.TEST_SHARD_LIST || null;
if (listFile) fs.writeFileSync(listFile, '');

// The shard, from 1 to count, of each of the names, in their order.
export function shardsOf(names, count) {
    const hashes = names.map((name) => createHash('sha256').update(name).digest());
    const base = Math.floor(names.length / count);
    let fuller = names.length % count; // shards that may still take base + 1 tests
    const held = new Array(count).fill(0);
    const shards = new Array(names.length);
    const byHash = names.map((_, i) => i)
        .sort((a, b) => Buffer.compare(hashes[a], hashes[b]) || a - b);
    for (const i of byHash) {
        let s = hashes[i].readUInt32BE(0) % count;
        while (!(held[s] < base || (held[s] === base && fuller > 0))) s = (s + 1) % count;
        if (held[s] === base) fuller -= 1;
        held[s] += 1;
        shards[i] = s + 1;
    }
    return shards;
}

// The file's tests as it declares them, each as the arguments of its test() call; they are given
// to node:test once the file has loaded, which is when the shards can be told.
const declared = [];
let loaded = false;
let registered = 0;
let settle;
const settled = new Promise((resolve) => { settle = resolve; });

function nameOf(args) {
    if (typeof args[0] === 'string') return args[0];
    return args.find((arg) => typeof arg === 'function')?.name || '<anonymous>';
}

function registerShard() {
    loaded = true;
    const names = declared.map(({ args }) => nameOf(args));
    const shards = shard ? shardsOf(names, shard.count) : names.map(() => null);
    const chosen = declared.filter((_, i) => !shard || shards[i] === shard.index);
    if (listFile) {
        fs.writeFileSync(listFile, chosen.map(({ args }) => `${JSON.stringify(nameOf(args))}\n`).join(''));
    } else {
        for (const { register, args } of chosen) register(...args);
        registered = chosen.length;
    }
    settle();
}

function sharded(register) {
    return (...args) => {
        // The file declares its tests as it loads, with no await in between, so all of them
        // are declared before the next macrotask.
        if (loaded)
            throw new Error(`test "${nameOf(args)}" is declared after its file has loaded; `
                + 'shard.mjs needs every test declared as the file loads (t.test for a subtest)');
        if (declared.length === 0) setImmediate(registerShard);
        declared.push({ register, args });
        return undefined;
    };
}

export const test = sharded(nodeTest);
test.skip = sharded(nodeTest.skip);
test.todo = sharded(nodeTest.todo);
test.only = sharded(nodeTest.only);

// node:test runs a before hook as soon as it is declared, before the file's tests are; this one
// waits until the file has loaded and then runs only where the shard has a test to run.
function shardBefore(fn, options) {
    return before(async (...args) => {
        await new Promise(setImmediate);
        if (declared.length === 0) return;
        await settled;
        if (registered > 0) await fn(...args);
    }, options);
}

export { shardBefore as before };
