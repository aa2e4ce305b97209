import Tavo 1.0

// The parameter-set page that does "import".
ParamSetPage {
    action: "import"
    level: MenuLevel.ParamSetImport
}
