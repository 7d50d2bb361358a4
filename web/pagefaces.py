"""The three faces the web page embeds, by the names the page's tables and script give them: the
labels' and circuit's sans-serif face regular and bold, and the introduction's bold serif face.
The build scripts take the fonts in this order and write and read them as NAME.woff2. Both also
need the introduction's panel: one widens the introduction's face by the panel's stretch, the
other places the introduction in it."""

FACES = ("sans", "sansBold", "serifBold")


def panel_row(tables):
    """The introduction's panel in the control table."""
    return next(control for control in tables["controls"] if control["kind"] == "panel")
