"""Reading back what assemble.py writes: the page's parts and its depfile."""

import base64
import gzip
import json
import re


def unpacked(html):
    """The page's first script and first style, and its packed parts by name: four bytes of the
    directory's length, the directory ([name, length] pairs as JSON), the parts, all in one gzip
    stream in base64."""
    packed = re.search(r'<script id="packed" type="application/octet-stream">([^<]*)</script>',
                       html)
    stream = gzip.decompress(base64.b64decode(packed[1]))
    length = int.from_bytes(stream[:4], "little")
    parts, offset = {}, 4 + length
    for name, size in json.loads(stream[4:offset]):
        parts[name] = stream[offset:offset + size].decode("utf-8", "replace")
        offset += size
    parts["first script"] = re.search(r"<script>\n(.*?)\n</script>", html, re.DOTALL)[1]
    parts["first style"] = re.search(r"<style>\n(.*?)\n</style>", html, re.DOTALL)[1]
    return parts


def depfile_entries(depfile):
    """The target and the prerequisites of a one-rule depfile, with its escapes undone."""
    text = depfile.read_text(encoding="utf-8").replace("\\\n", " ")
    words = [w.replace("\0", " ").replace("\\#", "#").replace("$$", "$")
             for w in text.replace("\\ ", "\0").split()]
    assert words[0].endswith(":"), words
    return words[0][:-1], set(words[1:])
