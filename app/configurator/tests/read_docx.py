#!/usr/bin/env python3
"""Reads a .docx file with python-docx, a reader independent of the program's own writer,
and prints what a word processor would find in it as JSON: sections with their columns and
page set-up, the body's paragraphs with their runs, breaks and floating pictures, the page
header and footer, and the default paragraph spacing."""
import json
import sys

import docx
from lxml import etree
from docx.oxml.ns import nsmap, qn

EMU_PER_POINT = 12700


def points(length):
    return None if length is None else round(length / EMU_PER_POINT, 2)


def paragraph_info(paragraph):
    p = paragraph._p
    return {
        "text": paragraph.text,
        "align": None if paragraph.alignment is None else str(paragraph.alignment).split(".")[-1].split(" ")[0],
        "runs": [{"text": r.text, "size": r.font.size.pt if r.font.size else None,
                  "bold": r.font.bold} for r in paragraph.runs if r.text],
        "page_break": bool(p.xpath(".//w:br[@w:type='page']")),
        "section_end": p.pPr is not None and p.pPr.sectPr is not None,
        "tab_stops": [{"position": points(t.position),
                       "alignment": str(t.alignment).split(".")[-1].split(" ")[0]}
                      for t in paragraph.paragraph_format.tab_stops],
    }


def xpath(element, expression):
    # Some drawing elements are python-docx's classes, others plain lxml elements: a
    # compiled expression reads both with the same prefixes.
    return etree.XPath(expression, namespaces=nsmap)(element)


def drawing_info(element, part):
    extent = xpath(element, "./wp:extent")[0]
    blip = xpath(element, ".//a:blip")[0]
    info = {
        "width": points(int(extent.get("cx"))),
        "height": points(int(extent.get("cy"))),
        "content_type": part.related_parts[blip.get(qn("r:embed"))].content_type,
    }
    for axis in ("H", "V"):
        position = xpath(element, "./wp:position" + axis)
        if position:
            info["from" + axis] = position[0].get("relativeFrom")
            info["offset" + axis] = points(int(xpath(position[0], "./wp:posOffset")[0].text))
    info["wrap_none"] = bool(xpath(element, "./wp:wrapNone"))
    return info


def section_info(section):
    cols = section._sectPr.xpath("./w:cols")
    attributes = cols[0] if cols else None
    return {
        "start": str(section.start_type).split(".")[-1].split(" ")[0],
        "columns": int(attributes.get(qn("w:num"), "1")) if attributes is not None else 1,
        "equal_width": attributes is not None and attributes.get(qn("w:equalWidth")) in ("1", "true"),
        "line_between": attributes is not None and attributes.get(qn("w:sep")) in ("1", "true"),
        "page": [points(section.page_width), points(section.page_height)],
        "margins": [points(m) for m in (section.top_margin, section.right_margin,
                                        section.bottom_margin, section.left_margin)],
        "header_linked": section.header.is_linked_to_previous,
        "footer_linked": section.footer.is_linked_to_previous,
    }


def main(path):
    document = docx.Document(path)
    body = document.element.body
    paragraphs = body.xpath("./w:p")
    anchors = []
    for anchor in body.xpath(".//wp:anchor"):
        info = drawing_info(anchor, document.part)
        info["paragraph"] = paragraphs.index(xpath(anchor, "./ancestor::w:p")[0])
        anchors.append(info)
    header = document.sections[0].header
    footer = document.sections[0].footer
    spacing = document.styles.element.xpath("./w:docDefaults/w:pPrDefault/w:pPr/w:spacing")[0]
    print(json.dumps({
        "sections": [section_info(s) for s in document.sections],
        "paragraphs": [paragraph_info(p) for p in document.paragraphs],
        "anchors": anchors,
        "header": {
            "paragraphs": [paragraph_info(p) for p in header.paragraphs],
            "pictures": [drawing_info(i, header.part) for i in header._element.xpath(".//wp:inline")],
        },
        "footer": {"paragraphs": [paragraph_info(p) for p in footer.paragraphs]},
        "spacing": {"after": spacing.get(qn("w:after")), "line": spacing.get(qn("w:line"))},
    }, indent=1))


if __name__ == "__main__":
    main(sys.argv[1])
