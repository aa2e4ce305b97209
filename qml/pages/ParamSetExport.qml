import Tavo 1.0

// The parameter-set page that does "export".
ParamSetPage {
    action: "export"
    level: MenuLevel.ParamSetExport
}
