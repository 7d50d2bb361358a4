"""The three faces the web page embeds, by the names the page's tables and script give them: the
labels' and circuit's sans-serif face regular and bold, and the introduction's bold serif face.
The build scripts take the fonts in this order and write and read them as NAME.woff2."""

FACES = ("sans", "sansBold", "serifBold")
