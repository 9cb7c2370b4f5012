#!/usr/bin/env python3
"""Checks the source tree: no include runs from a lower layer to a higher one, no widget header in
core, and no Delphi-style or Italian identifier left in the code of src/, tests/, bench/, tools/.

Usage: check_layers.py TREE [--comments]   (--comments also reports names found in comments)
Exit status 0 when clean, 1 with one line per finding otherwise."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpp_tokens import split, IDENT  # noqa: E402

# What each layer of src/ may include (by the first folders of the include path).
ALLOWED = {
    'core': ('core',),
    'platform': ('core', 'platform'),
    'gui': ('core', 'gui'),
    'cli': ('core', 'platform', 'cli'),
    'app': ('core', 'platform', 'gui', 'app'),
}
WIDGETS = re.compile(r'#\s*include\s*<(QtWidgets/|QtGui/|Q(Widget|Dialog|Label|LineEdit|PushButton|ToolButton|'
                     r'CheckBox|ComboBox|GroupBox|TableView|HeaderView|MessageBox|FileDialog|ListWidget|TabWidget|'
                     r'Frame|Application|GuiApplication|Painter|Pixmap|Icon|Color|Font|KeyEvent|MouseEvent|'
                     r'DesktopServices)\b)')
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')

DELPHI = re.compile(r'^(?:TF[A-Z]\w*|T(?:SNMP|Device)\w*|U[A-Z][a-z]\w*|(?:Btn|L|LL|E|CB|GB|TS|PC|SL|ACG|P|I|RB|SG)_\w+'
                    r'|(?:Label|LbButton|Image|ListBox|Shape|Edit|Panel|Button)\d+\w*'
                    r'|Form(?:Create|Show|Activate)\w*)$')
ITALIAN = re.compile(r'(?i:controllo|esegui|expande(?!d)|(?<![a-z])opz|buad|(?<![a-z])dati(?![a-z]))')
# Pascal_Snake or lower_snake routine/field names (Qt's own, macros and benchmark names excepted).
# Pascal_Snake routine or field names; lower_snake is left to C libraries (net-snmp, POSIX).
SNAKE = re.compile(r'^(?:[A-Z][a-z]\w*_\w+|\w*[a-z]_[A-Z]\w*)$')
SNAKE_OK = re.compile(r'^(?:Key_\w+|WA_\w+|BM_\w+|Q_\w+|TEST\w*|ASSERT_\w+|EXPECT_\w+|INSTANTIATE_\w+|'
                      r'\w+_t|\w+_cast|\w+_v|static_assert|char\d+_t|curl_\w+|posix_spawn\w*|sin_\w+|s_addr|'
                      r'ifr_\w+|rlim_\w+|emplace_back|push_back|pop_front|pop_back|has_value|value_or|make_unique|'
                      r'make_shared|unique_ptr|shared_ptr|find_if|remove_if|any_of|all_of|none_of|lock_guard|'
                      r'numeric_limits|initializer_list|runtime_error|out_of_range|invalid_argument|logic_error|'
                      r'steady_clock|system_clock|sleep_for|this_thread|chrono_literals|type_traits|is_\w+|'
                      r'make_unsigned\w*|sockaddr\w*|Format_\w+|x_\w+|tarsido_\w+|m_\w+|s_\w+|icmp\w*|\w+_MAX|\w+_MIN)$')


# Built into tarsido_report, the one library beside core that links Qt Gui (to draw the PDF).
GUI_ALLOWED = {'src/core/report/ReportFile.cpp'}

# On-disk names (XML elements) that comments may spell as the files have them.
ON_DISK = {'PROFIBUS_Slave_NB_OUT', 'PROFIBUS_Slave_NB_IN', 'SNMP_Manager', 'Double_Click_Auto_Size'}


def layer(path):
    parts = path.split('/')
    return parts[1] if parts[0] == 'src' and len(parts) > 2 and parts[1] in ALLOWED else None


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    comments = '--comments' in sys.argv
    tree = os.path.abspath(args[0] if args else '.')
    findings = []
    for top in ('src', 'tests', 'bench', 'tools'):
        for folder, _, names in os.walk(os.path.join(tree, top)):
            for name in sorted(names):
                if not name.endswith(('.cpp', '.h')):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, tree)
                text = open(full, encoding='utf-8', errors='replace').read()
                own = layer(rel)
                if own:
                    for number, line in enumerate(text.splitlines(), 1):
                        m = INCLUDE.search(line)
                        if m and '/' in m.group(1):
                            target = m.group(1).split('/')[0]
                            if target in ALLOWED and target not in ALLOWED[own]:
                                findings.append(f'{rel}:{number}: {own} includes {m.group(1)} of layer {target}')
                        if own in ('core', 'platform') and rel not in GUI_ALLOWED and WIDGETS.search(line):
                            findings.append(f'{rel}:{number}: {own} includes a GUI header: {line.strip()}')
                seen = set()
                for kind, chunk in split(text):
                    if kind == 'literal' or (kind == 'comment' and not comments):
                        continue
                    for word in IDENT.findall(chunk):
                        if word in seen or word in ON_DISK:
                            continue
                        bad = DELPHI.match(word) or ITALIAN.search(word) or (SNAKE.match(word)
                                                                            and not SNAKE_OK.match(word)
                                                                            and not word.isupper())
                        if bad:
                            seen.add(word)
                            where = 'comment' if kind == 'comment' else 'code'
                            findings.append(f'{rel}: {where} name {word}')
    for line in findings:
        print(line)
    print(f'check_layers: {len(findings)} finding(s)', file=sys.stderr)
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
