import Tavo 1.0

// The parameter-set page that does "factorySave".
ParamSetPage {
    action: "factorySave"
    level: MenuLevel.FactorySettingsSave
}
